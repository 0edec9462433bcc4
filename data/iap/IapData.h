#pragma once
// One store product of the product table, with the local price text the store sent at run time.
#include <string>

#include "IapConfig.pb.h"
#include "data/iap/Channel.h"

namespace game {

class IapData {
public:
    explicit IapData(rec::IapData record) : m_record(std::move(record)) {}

    const rec::IapData& Record() const { return m_record; }
    rec::IapID iapID() const { return m_record.iapid(); }
    int amount() const { return m_record.amount(); }

    // The store's local price when it sent one, else the table's default price text.
    std::string GetPriceStr() const { return LocationPrice.empty() ? m_record.defaultpricestr() : LocationPrice; }
    // The product's id in the channel's store; empty for win.
    std::string ProductId(Channel channel) const;

    std::string LocationPrice;

private:
    rec::IapData m_record;
};

}  // namespace game
