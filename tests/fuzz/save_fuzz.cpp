// libFuzzer target over everything that reads saved text: the save file's parser and every list,
// equipment and relic decoder. Besides crashes, leaks and undefined behaviour it checks that what
// is read can be written and read again to the same thing, and that nothing read outgrows its
// text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "run/prefs_format.h"
#include "run/save_codec.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void FuzzPrefsFormat(std::string_view text) {
    using namespace bs::prefs_format;
    Check(Unescape(Escape(text)) == text);
    const bs::PrefsTable first = Parse(text);
    Check(first.size() <= text.size() / 8 + 1);
    const std::string written = Serialise(first);
    const bs::PrefsTable second = Parse(written);
    // Texts, not tables, are compared: a float read as NaN never equals itself.
    Check(second.size() == first.size());
    Check(Serialise(second) == written);
}

void FuzzCodec(std::string_view text) {
    using namespace bs::save_codec;
    const std::size_t bound = text.size() / 2 + 1;

    const auto ints = DecodeIntList(text);
    Check(ints.size() <= bound);
    Check(DecodeIntList(EncodeIntList(ints)) == ints);

    const auto items = DecodeItemIdList(text);
    Check(items.size() <= ints.size());
    Check(DecodeItemIdList(EncodeIntList(items)) == items);

    const auto counts = DecodeCountList(text);
    Check(counts.size() <= bound);
    Check(DecodeCountList(EncodeCountList(counts)) == counts);

    const auto carried = DecodeEquipList(text);
    Check(carried.size() <= bound);
    Check(DecodeEquipList(EncodeEquipList(carried)) == carried);

    const auto worn = DecodeEquippedList(text);
    Check(DecodeEquippedList(EncodeEquippedList(worn)) == worn);

    const auto stored = DecodeStorageEquipList(text);
    Check(stored.size() <= bound);
    Check(DecodeStorageEquipList(EncodeEquipList(stored)) == stored);

    const auto relics = DecodeRelicList(text);
    Check(relics.size() <= bound);
    Check(DecodeRelicList(EncodeRelicList(relics)) == relics);

    (void)DecodeEquipEntry(text);
    (void)GetVersionAndData(text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Bad input is the point here; its log lines would only slow the fuzzer down.
    bs::log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FuzzPrefsFormat(text);
    FuzzCodec(text);
    return 0;
}
