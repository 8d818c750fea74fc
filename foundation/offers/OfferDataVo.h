/*
 * Carries everything an offer screen needs in one value, filled in by its constructor. It has no
 * JSON mapping, since it holds loaded images and a live listener rather than stored settings.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/offers/IButtonListener.h"
#include "foundation/offers/OfferItemDataVo.h"
#include "foundation/records/Sprite.h"

namespace tindrel {

// What an offer or membership screen is built from.
struct OfferDataVo {
    // Shared, so copies of this struct run the same listener object.
    std::shared_ptr<IButtonListener> Listener;
    std::vector<OfferItemDataVo> ItemsData;
    int32_t Id = 0;
    Sprite OfferImage;
    Sprite Background;
    std::string ButtonText;
    std::string Header;
    // Taken as given; nothing here derives it from ItemsData or keeps the two in step.
    int32_t Total = 0;
    std::string HintMessage;

    // The parameters start with id while the members start with Listener. Members are initialized
    // in declaration order, so the initializer list follows that order.
    OfferDataVo(int32_t id, std::shared_ptr<IButtonListener> listener, std::vector<OfferItemDataVo> itemsData,
                Sprite offerImage, Sprite background, std::string buttonText, std::string header, int32_t total,
                std::string hintMessage)
        : Listener(std::move(listener)),
          ItemsData(std::move(itemsData)),
          Id(id),
          OfferImage(std::move(offerImage)),
          Background(std::move(background)),
          ButtonText(std::move(buttonText)),
          Header(std::move(header)),
          Total(total),
          HintMessage(std::move(hintMessage)) {}
};

}  // namespace tindrel
