/*
 * Turns the shop's JSON into three lists, object themes, coin packs and boosters, in file order.
 * An entry is built in a local record and then moved into its list; ShopIAPItem and ShopHelperItem
 * show records of the last two.
 */
#include "game/home/shop/ShopCatalog.h"

#include "engine/core/Content.h"
#include "engine/core/JsonValue.h"
#include "game/box/objects/ObjectData.h"

ShopCatalog ShopCatalog::Load() {
    const auto json = engine::JsonValue::LoadAsset("data/shop.json");
    ShopCatalog catalog;
    for (const auto& item : json["objectThemes"].Items(1)) {
        ShopObjectData data;
        data.ID = item["ID"].String();
        // An offer must name a theme that the object catalog knows, so a mistyped ID is reported
        // on loading rather than at the sale.
        if (!ObjectCatalog::FindTheme(data.ID)) item["ID"].Fail("no object theme has this identity");
        data.themeName = item["themeName"].String();
        data.price = item["price"].Int(0);
        data.sprite = engine::Sprite(item["sprite"].String());
        data.buyWithAds = item["buyWithAds"].Bool();
        catalog.objectThemes.push_back(std::move(data));
    }
    for (const auto& item : json["coinPacks"].Items(1)) {
        ShopIAPData data;
        data.ID = item["ID"].String();
        data.itemName = item["itemName"].String();
        data.value = item["value"].Int(0);
        data.chestCount = item["chestCount"].Int(0);
        data.icon = engine::Sprite(item["icon"].String());
        data.price = item["price"].Float();
        data.buyWithAds = item["buyWithAds"].Bool();
        data.recommend = item["recommend"].Bool();
        // Read for ad packs only; a priced pack keeps 0, on which ShopIAPItem::Init leaves the
        // row's own maxAds as it is.
        if (data.buyWithAds) data.maxAds = item["maxAds"].Int(1);
        catalog.coinPacks.push_back(std::move(data));
    }
    for (const auto& item : json["boosters"].Items(1)) {
        ShopHelperData data;
        data.ID = item["ID"].String();
        data.itemName = item["itemName"].String();
        // The index of the matched name becomes the enum value, so the names must keep the order
        // of Type: "Egg" is 1, Type::Egg.
        data.type = ShopHelperData::Type(item["type"].OneOf({"Bomb", "Egg", "Dice"}));
        data.price = item["price"].Int(0);
        data.count = item["count"].Int(1);
        data.description = item["description"].String();
        data.icon = engine::Sprite(item["icon"].String());
        data.maxCount = item["maxCount"].Int(0);
        catalog.boosters.push_back(std::move(data));
    }
    return catalog;
}
