#include "tests/print/recording_device.h"

#include <QPaintEngine>

class RecordingDevice::Engine : public QPaintEngine {
public:
    explicit Engine(RecordingDevice& device) : QPaintEngine(AllFeatures), m_device(device) {}

    bool begin(QPaintDevice*) override {
        m_device.events.emplace_back("begin");
        return m_device.beginSucceeds;
    }
    bool end() override {
        m_device.events.emplace_back("end");
        return true;
    }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        m_device.texts.push_back({item.text().toStdString(), at, item.font().family().toStdString(),
                                  item.font().pixelSize()});
    }
    Type type() const override { return User; }

private:
    RecordingDevice& m_device;
};

void PrintTo(const DeviceText& text, std::ostream* out) {
    *out << '{' << text.family << ' ' << text.pixelSize << ", (" << text.at.x() << ", "
         << text.at.y() << "), \"" << text.text << "\"}";
}

// No file: nothing is ever written through the writer's own engine.
RecordingDevice::RecordingDevice()
    : QPdfWriter(QString()), m_engine(std::make_unique<Engine>(*this)) {}

RecordingDevice::~RecordingDevice() = default;

bool RecordingDevice::newPage() {
    events.emplace_back("newPage");
    return true;
}

QPaintEngine* RecordingDevice::paintEngine() const {
    return m_engine.get();
}
