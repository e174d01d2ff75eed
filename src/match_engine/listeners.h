#pragma once

// How events travel outwards: from a player to its team, to the match, to whoever runs the match.
// Teams are 0 or 1 and numbers 1 to 7. A listener must not step the match from inside a call.

#include <string>

namespace qf {

class PlayerListener {
public:
    virtual ~PlayerListener() = default;

    virtual void OnPass(int number) = 0;
    virtual void OnReceivePass(int number) = 0;
    virtual void OnShot(int number) = 0;
    virtual void OnTackle(int number, bool success) = 0;
    virtual void OnIntercept(int number) = 0;
    virtual void OnShotOnTarget(int number) = 0;
    virtual void OnLog(const std::string& log) = 0;
    virtual bool WantsLog() const = 0;
};

class SoccerTeamListener {
public:
    virtual ~SoccerTeamListener() = default;

    virtual void OnPlayerPass(int team, int number) = 0;
    virtual void OnPlayerReceiveBall(int team, int number) = 0;
    virtual void OnPlayerShot(int team, int number) = 0;
    virtual void OnPlayerTackle(int team, int number, bool success) = 0;
    virtual void OnPlayerIntercept(int team, int number) = 0;
    virtual void OnPlayerShotOnTarget(int team, int number) = 0;
    virtual void OnPlayerLog(const std::string& log) = 0;
    virtual bool WantsLog() const = 0;
};

class SoccerListener {
public:
    virtual ~SoccerListener() = default;

    virtual void OnPlayerPass(int team, int number) = 0;
    virtual void OnPlayerReceivePass(int team, int number) = 0;
    virtual void OnPlayerShot(int team, int number) = 0;
    virtual void OnPlayerTackle(int team, int number, bool success) = 0;
    virtual void OnPlayerIntercept(int team, int number) = 0;
    virtual void OnShotOnTarget(int team) = 0;
    virtual void OnUpdatePossession(int team) = 0;
    virtual void OnLog(const std::string& log) = 0;

    /// Whether `OnLog` is called. Writing the lines costs more than playing the match.
    virtual bool WantsLog() const = 0;
};

}  // namespace qf
