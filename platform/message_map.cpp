#include "platform/message_map.h"

namespace platform {

bool CmdTarget::OnCmdMsg(Msg msg, unsigned id, long param) {
    for (const MessageEntry& entry : GetMessageMap()) {
        if (entry.msg == msg && id >= entry.firstId && id <= entry.lastId) {
            entry.handler(*this, id, param);
            return true;
        }
    }
    return false;
}

}  // namespace platform
