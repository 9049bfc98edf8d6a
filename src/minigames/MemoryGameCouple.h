#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Two pictures that belong together on the memory cards: a letter on its stone (image 1) and the
// picture of a word that begins with it (image 2). The word is heard when the two are matched.
class MemoryGameCouple {
public:
    static constexpr int kGroups = 6;
    using Groups = std::array<std::vector<std::shared_ptr<MemoryGameCouple>>, kGroups>;

    std::string image1, image2;
    std::string matchClip;
    // The letter written on image 1, and the word image 2 shows.
    std::string letter, word;

    // Two cards go together when one shows the letter a picture's word begins with: a letter stone
    // and any picture of its letter, so two couples of one letter never leave a child guessing which
    // of two identical stones was meant. Without a letter, only a couple's own two pictures match.
    static bool matches(const MemoryGameCouple& a, int placeA, const MemoryGameCouple& b, int placeB);

    // The couples by letter group (1 to 6) from a couples document; a broken document is logged and
    // gives no couples, and a picture or voice that is not there is logged (its card still plays).
    static Groups readGroups(std::string_view path);
    static Groups parseGroups(std::string_view bytes, std::string_view document);
};
