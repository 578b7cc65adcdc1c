/*
 * Builds the name tables once, during static initialization, and proposes a name by joining one
 * random entry from each of an edition's two tables. `randomName` must therefore not be called
 * from another file's static initializer, which could run before the tables are filled.
 */
#include "opening/RandomNames.h"

#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "base/Random.h"
#include "core/data/TextConversion.h"
#include "core/platform/ShellValues.h"

namespace kavo {
namespace {

constexpr int kTableSize = std::tuple_size_v<NameTable>;
// Seven Chinese characters.
constexpr std::size_t kLongestProposalBytes = 21;

// What stands between single spaces; a space at either end gives an empty syllable.
std::vector<std::string> syllablesOf(std::wstring_view list) {
    std::vector<std::string> syllables;
    if (list.empty()) return syllables;
    for (std::size_t start = 0;;) {
        const std::size_t space = list.find(L' ', start);
        // For the last syllable `space` is `npos`, and `substr` cuts the oversized length down to
        // the end of the list.
        syllables.push_back(WStrToUTF8(list.substr(start, space - start)));
        if (space == std::wstring_view::npos) return syllables;
        start = space + 1;
    }
}

// Every head with every tail, over and over until the table is full.
NameTable combine(std::wstring_view headList, std::wstring_view tailList) {
    const auto heads = syllablesOf(headList);
    const auto tails = syllablesOf(tailList);
    NameTable table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Both lists must be non-empty, since their sizes are divisors. With 20 heads, entry 21
        // takes head 1 and tail 1. The 20 heads and 26 tails of `name_cn` give 520 pairs, so each
        // fills exactly two of the 1040 entries.
        table[i] = heads[i % heads.size()] + tails[i / heads.size() % tails.size()];
    }
    return table;
}

NameTable numbersUpTo(std::size_t highest) {
    NameTable table;
    // With 999 as the highest, entries 0 to 998 hold 1 to 999, and the remaining 41 start again at
    // 1.
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = std::to_string(i % highest + 1);
    return table;
}

std::string joinParts(int edition, int first, int second) {
    switch (edition) {
        case kEditionSimplifiedChinese: return name_cn[first] + name_cn2[second];
        case kEditionTraditionalChinese: return name_tw[first] + name_tw2[second];
        case kEditionEnglish: return name_en[first] + name_en2[second];
        default: return {};
    }
}

}  // namespace

const NameTable name_cn = combine(L"青 苍 银 赤 紫 碧 玄 金 寒 烈 孤 飞 流 惊 断 长 晓 暮 灵 幻",
                                  L"云 风 月 星 霜 雪 雷 焰 海 山 林 川 羽 影 光 岚 霞 潮 龙 凤 狼 鹰 虎 松 岩 泉");
const NameTable name_cn2 =
    combine(L"小 老 圣 铁 夜 黎明 无双 不败", L"骑士 剑客 法师 猎人 旅人 守卫 先锋 贤者 射手 勇者 领主 学徒 吟游者");
const NameTable name_tw = combine(L"青 蒼 銀 赤 紫 碧 玄 金 寒 烈 孤 飛 流 驚 斷 長 曉 暮 靈 幻",
                                  L"雲 風 月 星 霜 雪 雷 焰 海 山 林 川 羽 影 光 嵐 霞 潮 龍 鳳 狼 鷹 虎 松 岩 泉");
const NameTable name_tw2 =
    combine(L"小 老 聖 鐵 夜 黎明 無雙 不敗", L"騎士 劍客 法師 獵人 旅人 守衛 先鋒 賢者 射手 勇者 領主 學徒 吟遊者");
const NameTable name_en =
    combine(L"B C D F G H J K L M N P R S T V W X Y Z",
            L"ael ara ari aro alo ane ax ena era eri evo iel ila ira iro ivo ola ora ori ova una une yla yra ys ew");
const NameTable name_en2 = numbersUpTo(999);

std::string randomName(int edition) {
    rng::seed(static_cast<std::int32_t>(wallclock::seconds()));
    const int first = rng::below(kTableSize);
    const int second = rng::below(kTableSize);
    // The longest Chinese proposal has two characters from the first table and five from the
    // second, at three bytes each: 21 bytes, which just fits.
    return std::string(utf8Prefix(joinParts(edition, first, second), kLongestProposalBytes));
}

}  // namespace kavo
