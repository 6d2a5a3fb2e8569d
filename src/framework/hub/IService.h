#pragma once

namespace Infrastructure {

/// Something that a services hub owns. A service derives from this and from Engine::Object.
class IService {
public:
    virtual ~IService() = default;

    /// Called once every service of the hub exists, so it may resolve any of them.
    virtual void Init() {}
    /// Called when the scene is left. The service stays in memory until the next hub is built.
    virtual void Dispose() {}
};

class IUpdateableService : public IService {
public:
    virtual void Update() = 0;
};

class IFocusRequireableService : public IService {
public:
    /// The application has regained the focus.
    virtual void OnApplicationFocus() = 0;
};

} // namespace Infrastructure
