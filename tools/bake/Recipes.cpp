/*
 * Turns recipe files into a list of sounds, line by line. The first word of a line decides whether
 * it pulls in another file, defines an ingredient, starts a sound or adds to the sound started
 * last. One reader gathers ingredients and sounds across included files, so an ingredient must be
 * defined before the lines that use it.
 */
#include "Recipes.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>

namespace tumble::bake {
namespace {

class RecipeReader {
public:
    explicit RecipeReader(Path aContent) : m_Content(std::move(aContent)) {}

    void ReadLines(const Path& aFile)
    {
        std::istringstream lLines(ReadFile(aFile));
        int lNumber = 1;
        for (std::string lLine; std::getline(lLines, lLine); ++lNumber) {
            std::istringstream lStream(lLine.substr(0, lLine.find('#')));
            try {
                ReadLine({std::istream_iterator<std::string>(lStream), {}});
            } catch (const std::logic_error&) {
                // A missing word fails in at() and a bad number in stod, both with a logic_error,
                // which gets its place here. The new error is a runtime_error, so an including
                // file passes it on unchanged.
                throw std::runtime_error(
                    fmt::format("{}:{}: cannot understand \"{}\"", aFile.string(), lNumber, lLine));
            }
        }
    }

    std::vector<Recipe> recipes;

private:
    struct Ingredient {
        Words parameters;
        Words effects;
    };

    void ReadLine(const Words& aWords)
    {
        if (aWords.empty()) {
            return;
        }
        if (aWords[0] == "include") {
            ReadLines(m_Content / aWords.at(1));
        } else if (aWords[0] == "ingredient") {
            Define(aWords);
        } else if (aWords[0] == "sound") {
            recipes.push_back({.name = aWords.at(1)});
        } else {
            // Before the first sound, size() - 1 wraps round to a huge index, so at() throws and
            // the line is reported.
            AddStep(recipes.at(recipes.size() - 1), aWords);
        }
    }

    void Define(const Words& aWords)
    {
        const auto lEquals = std::find(aWords.begin(), aWords.end(), "=");
        if (lEquals == aWords.end() || lEquals - aWords.begin() < 2) {
            throw std::invalid_argument("ingredient");
        }
        // "ingredient hit f = sine $f" gives hit the parameter f and the effects "sine $f".
        // Defining hit again replaces this.
        m_Ingredients[aWords[1]] = {{aWords.begin() + 2, lEquals}, {lEquals + 1, aWords.end()}};
    }

    void AddStep(Recipe& aRecipe, const Words& aWords) const
    {
        if (aWords[0] == "level") {
            aRecipe.decibels = std::stod(aWords.at(1));
        } else if (aWords[0] == "loop") {
            aRecipe.loopSeconds = std::stod(aWords.at(1));
        } else if (aWords[0] == "then") {
            aRecipe.finish = Expand(aWords, 1);
        } else {
            // Any other first word must be a number, the layer's start; stod throws on an unknown
            // keyword.
            aRecipe.layers.push_back({std::stod(aWords[0]), std::stod(aWords.at(1)), Expand(aWords, 2)});
        }
        // Expanded from the first word on, so that editing an ingredient changes the text of each
        // sound that uses it.
        aRecipe.text += fmt::format("{};", fmt::join(Expand(aWords, 0), " "));
    }

    // With hit as above, "hit 200 reverb" gives "sine 200 reverb": each parameter takes the next
    // word, and at() throws when there are too few. Effects are not looked up again, so an
    // ingredient named inside another stays a plain word.
    Words Expand(const Words& aWords, std::size_t aFirst) const
    {
        Words lEffects;
        for (std::size_t i = aFirst; i < aWords.size(); ++i) {
            const auto lFound = m_Ingredients.find(aWords[i]);
            Words lPiece = lFound == m_Ingredients.end() ? Words{aWords[i]} : lFound->second.effects;
            for (const std::string& lParameter : lFound == m_Ingredients.end() ? Words() : lFound->second.parameters) {
                Substitute(lPiece, "$" + lParameter, aWords.at(++i));
            }
            lEffects.insert(lEffects.end(), lPiece.begin(), lPiece.end());
        }
        return lEffects;
    }

    static void Substitute(Words& aWords, const std::string& aName, const std::string& aValue)
    {
        for (std::string& lWord : aWords) {
            if (const std::size_t lAt = lWord.find(aName); lAt != std::string::npos) {
                lWord.replace(lAt, aName.size(), aValue);
            }
        }
    }

    Path m_Content;
    std::map<std::string, Ingredient> m_Ingredients;
};

} // namespace

std::vector<Recipe> ReadRecipes(const Path& aFile, const Path& aContent)
{
    RecipeReader lReader(aContent);
    lReader.ReadLines(aFile);
    return lReader.recipes;
}

} // namespace tumble::bake
