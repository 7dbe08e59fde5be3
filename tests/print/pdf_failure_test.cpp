// The reasons of a PDF that was not written, said in Russian: the system's error number
// first, else what failed. The failures a test can cause for real are in the save tests.

#include <gtest/gtest.h>

#include <cerrno>

#include "print/pdf_failure.h"

namespace {

TEST(PdfFailureReason, SystemNumberFirstThenWhatFailed) {
    const struct {
        const char* name;
        platform::FileFailure failure;
        const char* reason;
    } cases[] = {
        {"access denied", {QFileDevice::OpenError, EACCES}, "Отказано в доступе"},
        {"disk full on open", {QFileDevice::OpenError, ENOSPC}, "Нет места на устройстве"},
        {"read-only disk",
         {QFileDevice::OpenError, EROFS},
         "Файловая система доступна только для чтения"},
        {"disk full on write", {QFileDevice::ResourceError, 0}, "Нет места на устройстве"},
        {"number we do not know", {QFileDevice::WriteError, 100000}, "Ошибка записи"},
        {"rename", {QFileDevice::RenameError, 0}, "Не удалось переименовать временный файл"},
        {"nothing said", {QFileDevice::UnspecifiedError, 0}, "Неизвестная ошибка"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(print::FileFailureReason(row.failure).toStdString(), row.reason);
    }
}

}  // namespace
