#include "tests/platform/accessibility_spy.h"

#include <algorithm>

// Qt's own accessibility tests switch it on the same way: no public call does.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

AccessibilitySpy* g_spy = nullptr;

QPlatformAccessibility* PlatformAccessibility() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration == nullptr ? nullptr : integration->accessibility();
}

}  // namespace

AccessibilitySpy::AccessibilitySpy()
    : m_previous(QAccessible::installUpdateHandler(&AccessibilitySpy::Record)),
      m_wasActive(QAccessible::isActive()) {
    g_spy = this;
    if (QPlatformAccessibility* accessibility = PlatformAccessibility()) {
        accessibility->setActive(true);
    }
}

AccessibilitySpy::~AccessibilitySpy() {
    if (QPlatformAccessibility* accessibility = PlatformAccessibility()) {
        accessibility->setActive(m_wasActive);
    }
    QAccessible::installUpdateHandler(m_previous);
    g_spy = nullptr;
}

int AccessibilitySpy::Count(const QObject* object, QAccessible::Event type) const {
    return static_cast<int>(std::count_if(m_events.begin(), m_events.end(), [&](const auto& e) {
        return e.first == object && e.second == type;
    }));
}

void AccessibilitySpy::Clear() {
    m_events.clear();
}

void AccessibilitySpy::Record(QAccessibleEvent* event) {
    if (g_spy != nullptr) g_spy->m_events.emplace_back(event->object(), event->type());
}
