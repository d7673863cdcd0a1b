import Zorbel.Foundation
import Zorbel.Tests

TestNumberPopup {
    content: label

    LocalizedTextItem { id: label }
}
