#pragma once
// The update notice: the service wants a newer version and said where to get it. The address
// comes from the network, so only an https address is ever opened.
#include <string>

#include "ui/framework/UIBase.h"

namespace game {

class UIUpdateDownload : public UIBase {
public:
    void SetInfo(const std::string& url) { m_url = url; }
    const std::string& Url() const { return m_url; }
    // Hands the address to the platform when it is an https address; anything else is refused
    // with a log line.
    void OnClickToDownload();
    void CloseUI();

    static bool IsHttps(const std::string& url);

private:
    std::string m_url;
};

}  // namespace game
