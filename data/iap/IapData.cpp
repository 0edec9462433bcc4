/*
 * Picks the id field of the product record that belongs to the given store channel.
 */
#include "data/iap/IapData.h"

namespace game {

std::string IapData::ProductId(Channel channel) const {
    switch (channel) {
        case Channel::ios: return m_record.iosid();
        case Channel::google: return m_record.googleid();
        case Channel::win: break;
    }
    return {};
}

}  // namespace game
