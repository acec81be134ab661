#pragma once

#include "kit/explore_menu.h"
#include "reading/birth_entry.h"
#include "reading/sun_sign.h"

#include <QMainWindow>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tavrin {

// The window in which the user types a name, picks a date of birth and asks
// for the reading. It ends the program when it is closed.
class EntryForm : public QMainWindow {
    Q_OBJECT
public:
    // Builds the form; Form_Load fills it. The form is not shown.
    explicit EntryForm(QWidget* parent = nullptr);

    // The form's load step, run once before it is first shown: the update
    // reminder, which may ask its question, then the lists.
    void Form_Load();

    // Shows the message of the first check the entry fails and returns false,
    // or returns true when the entry may be used.
    bool ValidateBirthEntry();

    // The reading command of the button and of its menu item.
    void cmdProceed_Click();

    // The entry the reading command last accepted; empty before the first.
    const BirthEntry& acceptedEntry() const { return accepted_; }

signals:
    // The entry passed, the reference texts are set up and the current sun
    // sign is that of the entry: `sign`, unless the current sun sign names
    // none of the twelve.
    void readingRequested(std::optional<tavrin::SunSign> sign);

    // About Software was chosen from the Help menu.
    void aboutRequested();

    // An item of the Explore menu was chosen: the explorer on that index.
    void exploreRequested(tavrin::ExploreIndex index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QWidget* buildBanner();
    QWidget* buildDetails();
    QWidget* buildFooter();
    void centreOnScreen();

    void txtName_KeyPress(int& keyAscii);

    QLineEdit* txtName_ = nullptr;
    QComboBox* cboDate_ = nullptr;
    QComboBox* cboMonth_ = nullptr;
    QComboBox* cboYear_ = nullptr;
    QPushButton* cmdProceed_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    BirthEntry accepted_;
    bool ending_ = false;
};

} // namespace tavrin
