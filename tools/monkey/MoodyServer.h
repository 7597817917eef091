#pragma once

#include "core/Json.h"
#include "drive/Wire.h"
#include "monkey/Tally.h"
#include "server/Service.h"

namespace pimsy::monkey {

/// The real server's rules behind a line that misbehaves, for one run of the game. It answers inside the
/// process, with seeded chance and a fixed date, so that a run can be repeated.
///
/// It throws when the game loses a save, or sends one that would harm the account.
class MoodyServer {
public:
    MoodyServer(const std::filesystem::path& dataDir, std::uint64_t seed, std::int64_t now, Tally& tally);

    /// From now on it answers whatever is sent there.
    void answerOn(Wire& wire);

    /// A start-up request has met a fault, after which the title may rightly stay dead.
    [[nodiscard]] bool spoiltStartUp() const { return _spoiltStartUp; }

    /// The account's gold, unless the game may have missed a change or been told a lie.
    [[nodiscard]] std::optional<int> agreedGold();

    double faultChance = 0; ///< Of each request.
    int longestLag = 0;     ///< In frames.

private:
    enum class Fault { None, Refused, Silent, AnswerLost, Rubbish, CutOff, Lie, Maintenance };

    [[nodiscard]] HttpResult answer(const HttpRequest& request, Wire& wire);
    [[nodiscard]] Fault drawFault(const std::string& flag);
    [[nodiscard]] HttpResult carryOut(const HttpRequest& request, const Json& envelope);
    void checkExperience(const Json& envelope);
    [[nodiscard]] int stored(std::string_view count);

    Random _random;
    server::Service _service;
    std::int64_t _now;
    Tally& _tally;
    std::string _custno;
    int _expSent = 0;
    bool _answerMissed = false; ///< Since the last load.
    bool _spoiltStartUp = false;
    bool _liedAboutAccount = false;
};

} // namespace pimsy::monkey
