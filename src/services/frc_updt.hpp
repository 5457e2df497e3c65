#pragma once
// The force-update check: while the backend is on ("ISCLLAPI" above 0), the first check of a
// screen asks for the banner list (with its own copy of the transport, which never uses the
// mirror); an entry for this application with the slot id "FrcUpdt" covers the whole screen with
// a black notice that cannot be closed, and a tap anywhere on it opens the entry's link. The
// notice goes away with its screen. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "services/backend_transport.hpp"
#include "services/banner_data.hpp"

namespace br {

class FrcUpdt : public eng::Component {
public:
    static constexpr const char* kNoticeText = "Please download new version!!!";

    static inline eng::Ref<FrcUpdt> Instance;
    // The last banner list a check received.
    static inline std::optional<std::vector<BannerData>> listBanner;

    std::string appGameId;
    std::string adsId = "FrcUpdt";
    bool isDataSet = false;
    BackendTransport transport;

    void Start() override;
    // Builds the notice from the list's entry for this application, when there is one.
    void ShowIfForceUpdate();

private:
    void OnReply(const std::string& reply);
    void SetData(const BannerData& entry);
};

}  // namespace br
