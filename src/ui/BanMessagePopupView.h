#pragma once

#include "ui/MessagePopupView.h"

// The message popup that the ban notice expects ("MessagePopup" carrying
// this type): the notice itself is the popups manager's ShowBanMessagePopup.
class BanMessagePopupView : public MessagePopupView {};
