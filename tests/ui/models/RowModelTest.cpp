#include "ui/models/RowModel.h"
#include "support/Fixture.h"

#include <QAbstractItemModelTester>

namespace vz::test {
namespace {

class Fruit : public Record {
public:
    explicit Fruit(QString name) : m_name(std::move(name)) {}

    QString name() const { return m_name; }
    void setName(QString name) { assign(m_name, std::move(name), "name"); }

private:
    QString m_name;
};

class RowModelTest : public Fixture {
protected:
    RowModelTest()
    {
        const auto logAs = [this](const char* kind) {
            return [=, this](const QModelIndex&, int first, int last) {
                log += QString::asprintf("%s%d..%d ", kind, first, last);
            };
        };
        QObject::connect(&model, &ListModel::rowsInserted, logAs("+"));
        QObject::connect(&model, &ListModel::rowsRemoved, logAs("-"));
        QObject::connect(&model, &ListModel::dataChanged,
                         [this](const QModelIndex& first) { lastChanged = first.row(); });
    }

    QString names() const
    {
        QString text;
        for (int row = 0; row < model.count(); ++row)
            text += model.data(model.index(row), model.roleNames().key("name")).toString();
        return text;
    }

    Ref<Fruit> a = make<Fruit>(u"a"_s), b = make<Fruit>(u"b"_s), c = make<Fruit>(u"c"_s);
    RowModel<Ref<Fruit>> model{{"name", &Fruit::name}};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
    QString log;
    int lastChanged = -1;
};

TEST_F(RowModelTest, NewRowsTouchOnlyWhatDiffers)
{
    model.setRows({a, c});
    model.setRows({a, b, c});
    model.setRows({b, c});
    EXPECT_EQ(log, u"+0..1 +1..1 -0..0 "_s);
    EXPECT_EQ(names(), u"bc"_s);
}

TEST_F(RowModelTest, FollowsAListItsFilterAndItsRecords)
{
    const RefList<Fruit> list{a, c};
    model.follow(list);
    list.insert(1, b);
    EXPECT_EQ(names(), u"abc"_s);

    list.setFilter([this](const Ref<Fruit>& fruit) { return fruit != a; });
    EXPECT_EQ(names(), u"bc"_s);
    c->setName(u"C"_s);
    EXPECT_EQ(lastChanged, 1);

    model.setRows({a});
    list.clear();
    EXPECT_EQ(names(), u"a"_s);
}

} // namespace
} // namespace vz::test
