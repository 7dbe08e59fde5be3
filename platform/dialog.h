#pragma once
// A dialog built from a template: a modal window (DoModal) or a page inside another dialog
// (Create). Controls are found by identifier; a page connects to its edits' signals and
// the window to its menu's actions. The defaults hold: Enter is OK, Escape and the close
// box are Cancel; a modal dialog then returns, a page hides and keeps its texts.

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

#include "platform/fonts.h"

class QAction;
class QMenuBar;

namespace platform {

struct DialogTemplate;
class SystemMenu;

class Dialog : public QDialog {
    Q_OBJECT

public:
    // parent: the dialog this one belongs to; null means the application's main window.
    explicit Dialog(int templateId, Dialog* parent = nullptr);
    ~Dialog() override;

    int TemplateId() const { return m_templateId; }

    // Builds the window, runs OnInitDialog and the modal run; returns the EndDialog result,
    // or -1 when the template is missing.
    int DoModal();

    // Builds the window inside parent (a page) or as a window of its own (no parent) and
    // runs OnInitDialog; it is shown only when the template says so.
    bool Create(Dialog* parent = nullptr);
    bool Create(int templateId, Dialog* parent);

    void EndDialog(int result);
    // Ends the window at once, whatever runs it.
    void DestroyWindow();

    QWidget* GetDlgItem(int id) const;
    // The control of that identifier as its class, found once where it is made; null if
    // there is none of that class.
    template <class Control>
    Control* FindControl(int id) const {
        return qobject_cast<Control*>(GetDlgItem(id));
    }
    // Controls in template order with their identifiers.
    const std::vector<std::pair<int, QWidget*>>& Controls() const { return m_controls; }

    // Where the controls and pages live: below the menu bar if there is one.
    QWidget* ClientArea();
    QMenuBar* GetMenu() const { return m_menuBar; }
    // The menu bar's action of that command, or null.
    QAction* MenuCommand(unsigned command) const;
    SystemMenu* GetSystemMenu(bool revert);

    const QFont& DialogFont() const { return m_font; }
    BaseUnits DialogUnits() const { return m_units; }
    QRect MapDialogRect(const QRect& units) const;

    // The text colour of every control on the dialog, drawn on a transparent background.
    void SetTextColour(const QColor& colour);

    // A system command, as the window system sends it.
    void SendSysCommand(unsigned id);
    void ShowSystemMenu(const QPoint& globalPos);

    void accept() override;
    void reject() override;
    // A page shows and hides as a plain widget; only a window does what a dialog does.
    void setVisible(bool visible) override;

protected:
    // Runs once the controls are made; the focus then goes where the toolkit puts it.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Sees what is typed into an edit of this dialog before the edit does; the text
    // returned is what the edit gets.
    virtual QString PreTranslateChar(int controlId, const QString& typed);
    // The default processing of a system command: minimise, restore, close.
    virtual void OnSysCommand(unsigned id);

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool Build(const DialogTemplate& dialogTemplate, Dialog* parent);
    void BuildControls(const DialogTemplate& dialogTemplate);
    // A click of the button with that identifier: OK and Cancel end the dialog.
    void OnButton(int id);

    int m_templateId;
    Dialog* m_owner;
    bool m_built = false;
    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::unique_ptr<SystemMenu> m_systemMenu;
    QFont m_font;
    BaseUnits m_units{4, 8};
    std::vector<std::pair<int, QWidget*>> m_controls;
};

}  // namespace platform
