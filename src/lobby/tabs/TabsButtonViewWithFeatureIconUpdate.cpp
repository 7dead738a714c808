/*
 * Runs the base button's step first, then the subclass's hook, at creation and destruction.
 */
#include "lobby/tabs/TabsButtonViewWithFeatureIconUpdate.h"

void TabsButtonViewWithFeatureIconUpdate::Created() {
    TabsButtonView::Created();
    SubscribeToIconUpdate();
}

void TabsButtonViewWithFeatureIconUpdate::Destroyed() {
    TabsButtonView::Destroyed();
    UnSubscribeToIconUpdate();
}
