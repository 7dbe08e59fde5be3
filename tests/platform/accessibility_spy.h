#pragma once
// Switches accessibility on, as a screen reader's arrival does, and records the events Qt
// sends while it lives instead of handing them to the platform. One at a time.

#include <utility>
#include <vector>

#include <QAccessible>
#include <QPointer>

class AccessibilitySpy {
public:
    AccessibilitySpy();
    ~AccessibilitySpy();
    AccessibilitySpy(const AccessibilitySpy&) = delete;
    AccessibilitySpy& operator=(const AccessibilitySpy&) = delete;

    // False where the platform has no accessibility to switch on.
    bool Active() const { return QAccessible::isActive(); }
    // How many events of that type the object sent since the spy started or was cleared.
    int Count(const QObject* object, QAccessible::Event type) const;
    void Clear();

private:
    static void Record(QAccessibleEvent* event);

    QAccessible::UpdateHandler m_previous;
    bool m_wasActive;
    std::vector<std::pair<QPointer<QObject>, QAccessible::Event>> m_events;
};
