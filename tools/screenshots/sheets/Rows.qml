import QtQuick
import Vadezod.Ui

View {
    actionBar: ActionBar { title: "Rows" }

    Column {
        width: parent.width
        spacing: Theme.spaceSmall

        component Group: Column { width: parent.width }

        Group {
            MidTruncatingItemRenderer { text: "Harbour Street Medical Centre, east wing, second floor" }
            ItemRenderer { text: "Pressed"; down: true }
            ItemRenderer { text: "Selected"; highlighted: true }
            LoadMoreItemRenderer { text: "Load more..." }
            LoadMoreItemRenderer { text: "Load more..."; loading: true }
        }

        Group {
            NameValueListFormItemRenderer { name: "Contact"; value: "Maria Okafor" }
            NameValueListFormItemRenderer { name: "Address"; value: "14 Harbour Street, Port Ellis" }
            NameValueListFormItemRenderer { name: "Access"; value: "Sign in at the front desk and ask for the basement key." }
        }

        Group {
            IconItemRenderer { text: "Main building" }
            IconItemRenderer { glyph: IconText.plan; text: "Lobby, reception desk and the waiting area behind it" }
        }
    }
}
