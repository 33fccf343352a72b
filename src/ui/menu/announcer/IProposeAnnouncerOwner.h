#pragma once

namespace Inkvale {

/// A menu widget that flies its newly earned points in with a `UiProposeAnnouncer`. The menu hands each its announcer
/// once its show animation has ended: first those that are announced first, the league's, then the others.
class IProposeAnnouncerOwner {
public:
    virtual ~IProposeAnnouncerOwner() = default;
    virtual void InitializeAnnouncer() = 0;
    virtual bool IsAnnouncedFirst() const { return false; }
};

}  // namespace Inkvale
