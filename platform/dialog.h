#pragma once
// A dialog built from a template: a modal window (DoModal) or a page inside another dialog
// (Create). Controls are addressed by identifier, their notifications go through the
// class's message table, and the defaults hold: Enter is OK, Escape and the close box are
// Cancel; a modal dialog then returns, a page hides and keeps its texts.

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

#include "platform/fonts.h"
#include "platform/message_map.h"

class QMenuBar;

namespace platform {

struct DialogTemplate;
class SystemMenu;
class Window;

class Dialog : public QDialog, public CmdTarget {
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
    // Controls in template order with their identifiers.
    const std::vector<std::pair<int, QWidget*>>& Controls() const { return m_controls; }

    // Where the controls and pages live: below the menu bar if there is one.
    QWidget* ClientArea();
    QMenuBar* GetMenu() const { return m_menuBar; }
    SystemMenu* GetSystemMenu(bool revert);

    const QFont& DialogFont() const { return m_font; }
    BaseUnits DialogUnits() const { return m_units; }
    QRect MapDialogRect(const QRect& units) const;

    // The text colour of every control on the dialog, drawn on a transparent background.
    void SetTextColour(const QColor& colour);

    // Routes a command: this dialog's table, the standard buttons, the dialogs that
    // contain it, then the application. False when nobody handles it.
    bool SendCommand(unsigned id);
    void SendSysCommand(unsigned id, long param = 0);
    void ShowSystemMenu(const QPoint& globalPos);

    void accept() override;
    void reject() override;
    // A page shows and hides as a plain widget; only a window does what a dialog does.
    void setVisible(bool visible) override;

protected:
    virtual void DoDataExchange() {}
    // Runs DoDataExchange once; the focus then goes where the toolkit puts it.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Sees what is typed into an edit of this dialog before the edit does; the text
    // returned is what the edit gets.
    virtual QString PreTranslateChar(int controlId, const QString& typed);
    // The default processing of a system command: minimise, restore, close.
    void OnSysCommand(unsigned id, long param);

    // Binds a control object to the template's control.
    void DDX_Control(int id, Window& control);

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool Build(const DialogTemplate& dialogTemplate, Dialog* parent);
    void BuildControls(const DialogTemplate& dialogTemplate);
    void SendEditNotifications(int id);
    Dialog* ParentDialog() const;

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
