#pragma once
// The installed implementation of one platform kind, behind each kind's accessor and installer
// (plat::Http() and plat::InstallHttp(), and their siblings). The default is made on first use.
// Main thread only.
#include <functional>
#include <memory>
#include <utility>

namespace plat {

template <class Service>
class ServiceSlot {
public:
    using Factory = std::unique_ptr<Service> (*)();

    explicit ServiceSlot(Factory makeDefault) : makeDefault_(makeDefault) {}

    Service& Get() {
        if (!service_) service_ = makeDefault_();
        return *service_;
    }

    // Installs service (the default when empty) and returns the one it replaces, which may be
    // empty when nothing had been used yet.
    std::unique_ptr<Service> Install(std::unique_ptr<Service> service) {
        if (!service) service = makeDefault_();
        service_.swap(service);
        return service;
    }

private:
    Factory makeDefault_;
    std::unique_ptr<Service> service_;
};

// The slot of a kind whose default is a Default made without arguments; each kind's accessor
// and installer are one line over it.
template <class Service, class Default>
ServiceSlot<Service>& SlotOf() {
    static ServiceSlot<Service> slot(
        []() -> std::unique_ptr<Service> { return std::make_unique<Default>(); });
    return slot;
}

// Installs an implementation for the life of a scope and puts the previous one back at its end:
//     plat::ScopedInstall<plat::FakeHttpClient> http(plat::InstallHttp);
//     http->Respond(...);
template <class Impl>
class ScopedInstall {
public:
    template <class Service, class... Args>
    explicit ScopedInstall(std::unique_ptr<Service> (*install)(std::unique_ptr<Service>),
                           Args&&... args) {
        auto impl = std::make_unique<Impl>(std::forward<Args>(args)...);
        impl_ = impl.get();
        auto previous = std::make_shared<std::unique_ptr<Service>>(install(std::move(impl)));
        restore_ = [install, previous] { install(std::move(*previous)); };
    }
    ~ScopedInstall() { restore_(); }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

    Impl& operator*() const { return *impl_; }
    Impl* operator->() const { return impl_; }

private:
    Impl* impl_ = nullptr;
    std::function<void()> restore_;
};

}  // namespace plat
