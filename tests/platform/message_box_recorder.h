#pragma once
// Records the message boxes shown while it lives, instead of showing them.

#include <ostream>
#include <utility>
#include <vector>

#include <QString>

#include "platform/message_box.h"

class MessageBoxRecorder {
public:
    struct Box {
        QString text;
        QString caption;
        bool operator==(const Box&) const = default;
        friend void PrintTo(const Box& box, std::ostream* out) {
            *out << box.caption.toStdString() << ": " << box.text.toStdString();
        }
    };

    MessageBoxRecorder()
        : m_previous(
              platform::SetMessageBoxHook([this](const QString& text, const QString& caption) {
                  boxes.push_back({text, caption});
              })) {}
    ~MessageBoxRecorder() { platform::SetMessageBoxHook(std::move(m_previous)); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    std::vector<Box> boxes;

private:
    platform::MessageBoxHook m_previous;
};
