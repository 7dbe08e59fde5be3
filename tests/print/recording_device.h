#pragma once
// A paged device that keeps what is drawn on it instead of making a document: the calls
// that open and close its pages, and each text with its place and font. It lays text out
// as the PDF writer does, at the same resolution.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QPdfWriter>
#include <QPointF>

struct DeviceText {
    std::string text;
    QPointF at;  // the base line's start, in device dots
    std::string family;
    int pixelSize = 0;
    bool operator==(const DeviceText&) const = default;
};

void PrintTo(const DeviceText& text, std::ostream* out);

class RecordingDevice : public QPdfWriter {
public:
    RecordingDevice();
    ~RecordingDevice() override;

    bool newPage() override;

    bool beginSucceeds = true;
    std::vector<std::string> events;  // "begin", "newPage", "end"
    std::vector<DeviceText> texts;

private:
    class Engine;
    QPaintEngine* paintEngine() const override;

    std::unique_ptr<Engine> m_engine;
};
