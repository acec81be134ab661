#pragma once

#include <QMainWindow>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tavrin {

// The window in which the user types a name, picks a date of birth and asks
// for the reading. It ends the program when it is closed.
class EntryForm : public QMainWindow {
    Q_OBJECT
public:
    // Builds the form and runs Form_Load; the form is not shown.
    explicit EntryForm(QWidget* parent = nullptr);

    // Shows the message of the first check the entry fails and returns false,
    // or returns true when the entry may be used.
    bool ValidateBirthEntry();

    // The reading command of the button and of its menu item.
    void cmdProceed_Click();

signals:
    // The entry passed, the reference texts are set up and the current sun
    // sign is that of the entry.
    void readingRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QWidget* buildBanner();
    QWidget* buildDetails();
    QWidget* buildFooter();
    void centreOnScreen();

    void Form_Load();
    void txtName_KeyPress(int& keyAscii);

    void addPageCommand(QWidget* menu, const char* objectName, const char* caption, const char* pageKey);

    QLineEdit* txtName_ = nullptr;
    QComboBox* cboDate_ = nullptr;
    QComboBox* cboMonth_ = nullptr;
    QComboBox* cboYear_ = nullptr;
    QPushButton* cmdProceed_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    bool ending_ = false;
};

} // namespace tavrin
