#pragma once

class IPopupGameAdapter;
class IGeneralGameAdapter;
class IIMSGameAdapter;
class IGoodsGameAdapter;

// The endless offers controller: a run of offers that the player takes one
// after another without end. Made once at start-up with the platform's
// adapters (not owned; they must outlive it). Main thread only.
class EndlessOffersController {
public:
    // Makes the controller once; later calls do nothing.
    static void Initialize(IPopupGameAdapter* popupGameAdapter,
                           IGeneralGameAdapter* generalGameAdapter, IIMSGameAdapter* imsGameAdapter,
                           IGoodsGameAdapter* goodsGameAdapter);
    // The controller, or null before Initialize.
    static EndlessOffersController* Instance();

    IGoodsGameAdapter* GoodsGameAdapter() const { return m_goodsGameAdapter; }

private:
    EndlessOffersController() = default;

    IPopupGameAdapter* m_popupGameAdapter = nullptr;
    IGeneralGameAdapter* m_generalGameAdapter = nullptr;
    IIMSGameAdapter* m_imsGameAdapter = nullptr;
    IGoodsGameAdapter* m_goodsGameAdapter = nullptr;
};
