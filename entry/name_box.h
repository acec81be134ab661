#pragma once

#include <QLineEdit>

#include <functional>

namespace tavrin {

// A one-line box whose typed characters pass a key filter first. The filter
// gets each character's code and may change it, or set it to 0 to discard
// the character. Pasting is not offered (no paste in the context menu, no
// Shift+Insert, no middle-button paste, no drops, no input method), so every
// character in the box has been typed through the filter.
class NameBox : public QLineEdit {
    Q_OBJECT
public:
    using KeyFilter = std::function<void(int& keyAscii)>;

    NameBox(KeyFilter filter, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    KeyFilter filter_;
};

} // namespace tavrin
