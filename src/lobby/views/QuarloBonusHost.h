#pragma once

#include "lobby/model/IQuarloBonusHost.h"

// The bonus controller's host: the global canvas's loading overlay, the
// popups manager and the platform analytics, each reached at the moment of
// use (nothing happens, with an Error line for a popup, while one is
// missing). Stateless; one for the process (Instance()).
class QuarloBonusHost : public IQuarloBonusHost {
public:
    static QuarloBonusHost& Instance();

    void ShowLoading(float delaySeconds) override;
    void HideLoading() override;
    void ShowClaimError(bool isNetworkError) override;
    void ShowError(bool isNetworkError, const std::string& message) override;
    engine::Task<engine::GameObject*> CreatePopup(const std::string& popupName,
                                                  QuarloPopupAddMode addMode, bool darken) override;
    void SendAnalyticsEvent(const std::string& name, std::vector<std::string> channels,
                            std::map<std::string, std::string> parameters) override;
};
