#pragma once
// A canvas that keeps every call made on it: the fonts selected and each text drawn with
// the font in force, its rectangle and its alignment.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

struct DrawnLine {
    platform::CanvasFont font;
    platform::CanvasRect rect;
    platform::TextAlign align = platform::TextAlign::kLeft;
    std::string text;
    bool operator==(const DrawnLine&) const = default;
};

void PrintTo(const DrawnLine& line, std::ostream* out);

class RecordingCanvas : public platform::Canvas {
public:
    // The font a context has before anybody selects one.
    inline static const platform::CanvasFont kStockFont{"System", 100};

    struct Call {
        bool selectsFont = false;  // else it draws `line`
        platform::CanvasFont selected;
        DrawnLine line;
    };

    platform::CanvasFont SelectFont(const platform::CanvasFont& font) override;
    void DrawText(const platform::CanvasRect& rect, platform::TextAlign align,
                  std::string_view text) override;

    std::vector<DrawnLine> Lines() const;
    std::vector<std::string> Texts() const;
    const platform::CanvasFont& Current() const { return m_current; }

    std::vector<Call> calls;

private:
    platform::CanvasFont m_current = kStockFont;
};
