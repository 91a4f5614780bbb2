#pragma once

#include "foundation/Activity.h"
#include "foundation/GameSharing.h"

#include <map>

namespace kickvolt {

/// The activity of a computer with no store, advertisements, boards or cloud. It answers every request
/// from what is at hand, uses no network, and says so wherever a player would expect a service.
class OfflineActivity final : public Activity {
public:
    /// The cloud's snapshot is kept in `dataFolder`; without one, saving and loading it fail.
    explicit OfflineActivity(const std::string& dataFolder);
    OfflineActivity(const OfflineActivity&) = delete;
    OfflineActivity& operator=(const OfflineActivity&) = delete;

    std::optional<int> call(std::string_view name, std::string_view signature, const Argument& argument) override;

private:
    void offerRecords();
    void offerSales();
    void offerPages();

    /// The signature follows from the method's own.
    void offer(std::string_view name, Callback method);
    template <class T> void offer(std::string_view name, std::function<void(T)> method);

    /// By name and signature together, such as "openInApp(I)V".
    std::map<std::string, std::function<int(const Argument&)>> methods;
    /// Chosen by one call for the next.
    Board board = CampaignBoard;
    int achievement = 0;
};

} // namespace kickvolt
