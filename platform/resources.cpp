#include "platform/resources.h"

#include <algorithm>

namespace platform {

namespace {

ResourceTable g_table;

template <class Entry>
const Entry* FindById(std::span<const Entry> entries, auto id) {
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [id](const Entry& entry) { return entry.id == id; });
    return it == entries.end() ? nullptr : &*it;
}

}  // namespace

void SetResources(const ResourceTable& table) {
    g_table = table;
}

const DialogTemplate* FindDialogTemplate(int id) {
    return FindById(g_table.dialogs, id);
}

const MenuTemplate* FindMenu(int id) {
    return FindById(g_table.menus, id);
}

QString LoadString(unsigned id) {
    const StringEntry* entry = FindById(g_table.strings, id);
    return entry == nullptr ? QString() : FromUtf8(entry->text);
}

QIcon LoadIcon(int id) {
    const IconEntry* entry = FindById(g_table.icons, id);
    return entry == nullptr ? QIcon() : QIcon(FromUtf8(entry->path));
}

QString LoadAccessibleName(int dialogId) {
    const auto name = g_table.accessibleNames.dialog;
    return name == nullptr ? QString() : QString::fromStdString(name(dialogId));
}

QString LoadAccessibleName(int dialogId, const ControlTemplate& control) {
    const auto name = g_table.accessibleNames.control;
    return name == nullptr ? QString() : QString::fromStdString(name(dialogId, control));
}

}  // namespace platform
