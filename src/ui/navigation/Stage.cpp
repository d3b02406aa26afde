/*
 * Builds the window as two layers under one root item, the main navigator and above it the pop-up
 * layer, and keeps both at the window's size. The Stage is the parent of its QML engine, which is
 * how of() gets from a QML object back to the window. Input passes through event() before any item
 * sees it: the back key is taken there, and a tap beside a focused field ends the typing.
 */
#include "ui/navigation/Stage.h"

#include "platform/Literals.h"
#include "ui/navigation/PopUp.h"
#include "ui/navigation/TypedText.h"
#include "ui/navigation/ViewNavigator.h"
#include "ui/theme/Fonts.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QStyleHints>

namespace vz {
namespace {

bool isBackKey(const QEvent& event)
{
    // The type is tested first because the cast below is valid for key events alone.
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Back || key == Qt::Key_Escape;
}

} // namespace

// The fonts go in before the window is made: a window that sees them arrive drops every font at its first frame and
// lays out all its text again.
Stage::Stage(QSize size)
    : QQuickWindow((installFonts(), static_cast<QWindow*>(nullptr))), m_screenFacts({Device::current().facts()}),
      m_engine(this), m_root(std::make_unique<QQuickItem>()), m_navigator(new ViewNavigator(m_root.get())),
      m_popUpLayer(new QQuickItem(m_root.get()))
{
    m_root->setParentItem(contentItem());
    // Made in C++, the navigator has no QML context of its own, and without one Stage::of() would
    // find no engine for it.
    QQmlEngine::setContextForObject(m_navigator, m_engine.rootContext());
    resize(size);
    layOut();
}

Stage::~Stage()
{
    m_root.reset(); // While the window and the engine are whole.
}

Stage& Stage::of(const QObject* object)
{
    const QQmlEngine* engine = qmlEngine(object);
    Q_ASSERT_X(engine, "Stage::of", "the object is not created by QML, or is still in its constructor");
    return of(*engine);
}

Stage& Stage::of(const QQmlEngine& engine)
{
    // Rests on the constructor giving the engine this window as its parent; an engine made
    // elsewhere must not be passed.
    return *static_cast<Stage*>(engine.parent());
}

QColor Stage::themeColor(const char* name)
{
    QQmlComponent component(&m_engine);
    // The theme is reached through a small QML object, compiled anew at each call and deleted on
    // return. An unknown name gives an invalid colour.
    component.setData("import QtQml; import Vadezod.Ui; QtObject { property QtObject theme: Theme }", {});
    const std::unique_ptr<QObject> holder(component.create());
    return holder->property("theme").value<QObject*>()->property(name).value<QColor>();
}

QList<PopUp*> Stage::openPopUps() const
{
    // Each opening appends the pop-up to the layer, so the last child is the topmost and
    // prepending puts it first. Those still fading out are children too, but are left out.
    QList<PopUp*> popUps;
    for (QQuickItem* item : m_popUpLayer->childItems()) {
        if (auto* popUp = qobject_cast<PopUp*>(item); popUp && popUp->isOpen())
            popUps.prepend(popUp);
    }
    return popUps;
}

void Stage::closeAllPopUps()
{
    for (PopUp* popUp : openPopUps()) {
        if (popUp->closesWithAll())
            popUp->close();
    }
}

void Stage::pressBack()
{
    finishTyping(*this);
    // A pop-up that passes the key on lets the next one below decide; one that ignores it still
    // takes it, and nothing else happens.
    for (PopUp* popUp : openPopUps()) {
        if (popUp->handleBackKey())
            return;
    }
    if (m_currentDrawer)
        m_currentDrawer->closeDrawer();
    else if (View* view = m_navigator->activeView())
        view->handleBackKey();
}

bool Stage::event(QEvent* event)
{
    // Releases and repeats are swallowed as well, so holding the key goes back just once and no
    // item sees half of a key stroke.
    if (isBackKey(*event)) {
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            pressBack();
        event->accept();
        return true;
    }
    // A wheel turn is a pointer event to Qt, but not a tap.
    if (event->isPointerEvent() && event->type() != QEvent::Wheel)
        finishTypingOnTap(*static_cast<QPointerEvent*>(event));
    else if (event->type() == QEvent::Resize && m_root)
        layOut();
    return QQuickWindow::event(event);
}

QQuickItem* Stage::createItem(const QString& name, const QMetaObject& type, QQuickItem* parent,
                              const std::function<void(QQuickItem&)>& prepare)
{
    QQmlComponent* shared = m_catalog.component(name);
    if (!shared)
        return nullptr;
    QQmlComponent component(&m_engine, shared->url()); // One of its own, since creations nest.
    QObject* object = component.beginCreate(m_engine.rootContext());
    // The cast also gives null when nothing was created. A missing or faulty file has returned
    // null above, while a file of the wrong type ends the program.
    if (!type.cast(object))
        qFatal("%ls.qml is no %s. %ls", qUtf16Printable(name), type.className(),
               qUtf16Printable(component.errorString()));
    auto* item = static_cast<QQuickItem*>(object);
    // The first parent owns and deletes the item, the second places it in the scene.
    item->setParent(parent);
    item->setParentItem(parent);
    prepare(*item);
    component.completeCreate();
    if (component.isError())
        qWarning("%ls", qUtf16Printable(component.errorString()));
    return item;
}

void Stage::addPopUp(PopUp& popUp)
{
    popUp.setParentItem(m_popUpLayer);
    popUp.setPosition({});
    popUp.setSize(size());
}

void Stage::layOut()
{
    // The facts go first, so that items reacting to their new size already read the new
    // orientation.
    m_screenFacts.setWindowSize(size());
    m_navigator->setSize(size());
    m_popUpLayer->setSize(size());
    for (QQuickItem* popUp : m_popUpLayer->childItems())
        popUp->setSize(size());
}

/// A tap beside the focused field ends the typing before the tapped control acts. Scrolling leaves the keyboard up.
void Stage::finishTypingOnTap(const QPointerEvent& event)
{
    if (event.points().isEmpty())
        return;
    const QEventPoint& point = event.points().first();
    QQuickItem* editor = focusedEditor(*this);
    if (point.state() == QEventPoint::Pressed) {
        m_pressPosition = point.position();
        // Remembers the field only if the press is beside it; a press inside it leaves null, and
        // the release then does nothing.
        m_editorAtPress = editor && !editor->contains(editor->mapFromScene(m_pressPosition)) ? editor : nullptr;
        if (m_editorAtPress)
            commitTypedText();
    } else if (point.state() == QEventPoint::Released && editor && editor == m_editorAtPress) {
        // With a drag distance of 10, a move by (3, 4) counts 7 and is a tap, while (6, 5) counts
        // 11 and leaves the keyboard up.
        const double travel = (point.position() - m_pressPosition).manhattanLength();
        if (travel < QGuiApplication::styleHints()->startDragDistance())
            finishTyping(*this);
    }
}

} // namespace vz
