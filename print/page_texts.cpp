#include "print/page_texts.h"

#include "platform/dialog.h"
#include "platform/window.h"

namespace print {

std::string DialogTexts::Text(int id) const {
    return platform::GetWindowText(m_dialog.GetDlgItem(id)).toStdString();
}

}  // namespace print
