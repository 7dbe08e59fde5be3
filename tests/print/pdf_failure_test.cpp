// The reasons of a PDF that was not written, said in Russian: the system's error number
// first, else what failed. The failures a test can cause for real are in the save tests.

#include <gtest/gtest.h>

#include <cerrno>

#include "print/pdf_failure.h"

namespace {

TEST(PdfFailureReason, SystemNumberFirstThenWhatFailed) {
    const struct {
        const char* name;
        print::FileFailure failure;
        const char* reason;
    } cases[] = {
        {"access denied", {print::FileError::kOpen, EACCES}, "Отказано в доступе"},
        {"disk full on open", {print::FileError::kOpen, ENOSPC}, "Нет места на устройстве"},
        {"read-only disk",
         {print::FileError::kOpen, EROFS},
         "Файловая система доступна только для чтения"},
        {"disk full on write", {print::FileError::kResource, 0}, "Нет места на устройстве"},
        {"number we do not know", {print::FileError::kWrite, 100000}, "Ошибка записи"},
        {"rename", {print::FileError::kRename, 0}, "Не удалось переименовать временный файл"},
        {"nothing said", {print::FileError::kOther, 0}, "Неизвестная ошибка"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(print::FileFailureReason(row.failure), row.reason);
    }
}

}  // namespace
