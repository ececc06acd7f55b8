/*
 * Works out which paid purchases still wait for their goods, and what a product id stands for. The
 * paid lines of the store's ledger are collected first, then the marks in the save are crossed off
 * one by one. ReadPendingPurchases only supplies the ledger text from disk.
 */
#include "soak/pending_purchases.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace bs::soak {
namespace {

constexpr std::string_view kLedgerFileName = "simulated_store.ledger";
constexpr std::string_view kGrantedKey = "Purchaser.GrantedUnconfirmed";

}  // namespace

std::vector<std::string> PendingPurchases(std::string_view ledgerText, const PrefsTable& save) {
    std::vector<std::string> pending;
    std::istringstream lines{std::string(ledgerText)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string word;
        long long serial = 0;
        std::string productId;
        // Lines with another first word, or without a number and a product after it, are passed
        // over.
        if (fields >> word && word == "paid" && fields >> serial >> productId) {
            pending.push_back(productId);
        }
    }
    const auto granted = save.find(kGrantedKey);
    if (granted == save.end()) {
        return pending;
    }
    // The saved value may be of another type; then nothing is crossed off.
    const auto* marks = std::get_if<std::string>(&granted->second);
    if (marks == nullptr) {
        return pending;
    }
    std::size_t start = 0;
    while (start < marks->size()) {
        // After the last mark find gives npos; taking the size instead keeps end + 1 from wrapping
        // round to 0 and starting over.
        const std::size_t end = std::min(marks->find(',', start), marks->size());
        const std::string mark = marks->substr(start, end - start);
        // Each mark removes one purchase: with a, a and b paid and the mark "a", one a and b
        // remain. A mark without a paid line changes nothing.
        if (const auto at = std::find(pending.begin(), pending.end(), mark); at != pending.end()) {
            pending.erase(at);
        }
        start = end + 1;
    }
    return pending;
}

std::vector<std::string> ReadPendingPurchases(const std::filesystem::path& dataFolder,
                                              const PrefsTable& save) {
    std::ifstream in(dataFolder / kLedgerFileName, std::ios::binary);
    if (!in) {
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return PendingPurchases(text.str(), save);
}

int GemsOfProduct(std::string_view productId) {
    static constexpr std::array<std::pair<std::string_view, int>, 3> kPacks = {{
        {".stone200", 200},
        {".stone600", 600},
        {".stone2000", 2000},
    }};
    for (const auto& [suffix, gems] : kPacks) {
        if (productId.ends_with(suffix)) {
            return gems;
        }
    }
    return 0;
}

bool IsAdRemoval(std::string_view productId) {
    return productId.ends_with(".addelete");
}

}  // namespace bs::soak
