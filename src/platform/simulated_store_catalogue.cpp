/*
 * Looks up fixed tables of products and panel texts by language. Both lookups first turn the
 * language code into a column or row number with LanguageIndex, so the tables stay correct only
 * while their order matches kLanguages. A product is found by the end of its id, and the caller
 * receives its own string copies of the table's text.
 */
#include "platform/simulated_store_catalogue.h"

#include <array>

namespace bs {
namespace {

// The position of a code here is the index into titles, prices and kTexts; adding or moving a
// language means changing all of them together.
constexpr std::array<std::string_view, 6> kLanguages = {"ja", "en", "zh", "fr", "pt", "ko"};

// The match is exact, so "EN" or "en-US" is not found as such and takes the fallback index.
std::size_t LanguageIndex(std::string_view language) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i] == language) {
            return i;
        }
    }
    return 1;  // English
}

struct Product {
    // Starts with the dot, so an id ending in ".stone2000" does not match ".stone200": its last
    // nine characters are "stone2000".
    std::string_view suffix;
    std::array<std::string_view, 6> titles;
    std::array<std::string_view, 6> prices;
};

// Prices as stores of each region would write them; the yen sign is the half-width one a store
// returns, which the gem window turns full-width.
const std::array<Product, 4> kProducts = {{
    {".stone200",
     {"ジェム200個 (Bloodspire)", "200 Gems (Bloodspire)", "200颗宝石 (Bloodspire)",
      "200 gemmes (Bloodspire)", "200 gemas (Bloodspire)", "젬 200개 (Bloodspire)"},
     {"¥160", "$0.99", "¥6.00", "0,99 €", "R$ 4,90", "₩1,200"}},
    {".stone600",
     {"ジェム600個 (Bloodspire)", "600 Gems (Bloodspire)", "600颗宝石 (Bloodspire)",
      "600 gemmes (Bloodspire)", "600 gemas (Bloodspire)", "젬 600개 (Bloodspire)"},
     {"¥480", "$2.99", "¥18.00", "2,99 €", "R$ 14,90", "₩3,900"}},
    {".stone2000",
     {"ジェム2000個 (Bloodspire)", "2000 Gems (Bloodspire)", "2000颗宝石 (Bloodspire)",
      "2000 gemmes (Bloodspire)", "2000 gemas (Bloodspire)", "젬 2000개 (Bloodspire)"},
     {"¥1,480", "$9.99", "¥68.00", "9,99 €", "R$ 49,90", "₩12,000"}},
    {".addelete",
     {"広告削除 (Bloodspire)", "Remove Ads (Bloodspire)", "移除广告 (Bloodspire)",
      "Sans publicité (Bloodspire)", "Remover anúncios (Bloodspire)", "광고 제거 (Bloodspire)"},
     {"¥480", "$2.99", "¥18.00", "2,99 €", "R$ 14,90", "₩3,900"}},
}};

// One row per language in kLanguages order; {0} and {1} are returned unfilled.
const std::array<SimulatedStoreTexts, 6> kTexts = {{
    {"シミュレーションストア",
     "これは本物のストアではありません。お金はかかりません。\n\n{0}\n{1}\n\n購入しますか？", "購入",
     "キャンセル", "購入処理中…"},
    {"Simulated store", "This is not a real store. No money is involved.\n\n{0}\n{1}\n\nBuy it?",
     "Buy", "Cancel", "Completing the purchase…"},
    {"模拟商店", "这不是真正的商店，不会产生任何费用。\n\n{0}\n{1}\n\n要购买吗？", "购买", "取消",
     "正在完成购买…"},
    {"Boutique simulée",
     "Ce n'est pas une vraie boutique. Aucun argent n'est en jeu.\n\n{0}\n{1}\n\nAcheter ?",
     "Acheter", "Annuler", "Achat en cours…"},
    {"Loja simulada",
     "Esta não é uma loja de verdade. Nenhum dinheiro é cobrado.\n\n{0}\n{1}\n\nComprar?",
     "Comprar", "Cancelar", "Concluindo a compra…"},
    {"시뮬레이션 상점", "실제 상점이 아닙니다. 돈이 들지 않습니다.\n\n{0}\n{1}\n\n구매할까요?",
     "구매", "취소", "구매를 처리하는 중…"},
}};

// The size test must come first: with a longer suffix the unsigned subtraction would wrap and
// substr would throw.
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::optional<SimulatedProductEntry> SimulatedProductFor(std::string_view productId,
                                                         std::string_view language) {
    const std::size_t at = LanguageIndex(language);
    for (const Product& product : kProducts) {
        if (EndsWith(productId, product.suffix)) {
            return SimulatedProductEntry{std::string(product.titles[at]),
                                         std::string(product.prices[at])};
        }
    }
    // An unknown product gives no entry, whereas an unknown language still gives the English one.
    return std::nullopt;
}

SimulatedStoreTexts SimulatedStoreTextsFor(std::string_view language) {
    return kTexts[LanguageIndex(language)];
}

}  // namespace bs
