#pragma once

namespace rampiro::server {

/// Race times are milliseconds, dates are seconds since 1970, and a name_key is nameKey() of a name.
inline constexpr const char* SCHEMA[] = {
    R"(CREATE TABLE IF NOT EXISTS races (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        token TEXT UNIQUE, -- as the game sends it back; NULL for a built-in race
        name TEXT NOT NULL,
        track INTEGER NOT NULL,
        laps INTEGER NOT NULL,
        rail INTEGER NOT NULL,
        car INTEGER NOT NULL,
        time INTEGER,      -- NULL until the race is finished, like the replay
        replay TEXT))",

    R"(CREATE TABLE IF NOT EXISTS standings (
        track INTEGER,
        laps INTEGER,
        period INTEGER,
        time INTEGER,
        race INTEGER,
        since INTEGER NOT NULL, -- the race is its name's best from this date
        until INTEGER NOT NULL, -- up to, but not including, this one
        name_key TEXT NOT NULL,
        PRIMARY KEY (track, laps, period, time, race)) WITHOUT ROWID)",
    "CREATE INDEX IF NOT EXISTS standings_by_name ON standings (name_key, track, laps, period)",
    "CREATE INDEX IF NOT EXISTS standings_by_end ON standings (until)",

    "CREATE TABLE IF NOT EXISTS built_in_races (fingerprint TEXT NOT NULL)",

    R"(CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL,
        name_key TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        email TEXT NOT NULL,
        first_name TEXT NOT NULL,
        surname TEXT NOT NULL))",

    R"(CREATE TABLE IF NOT EXISTS logins (
        fingerprint TEXT PRIMARY KEY, -- of the cookie
        user INTEGER NOT NULL,
        until INTEGER NOT NULL))",

    R"(CREATE TABLE IF NOT EXISTS contest_races (
        race TEXT,
        player INTEGER,
        track INTEGER NOT NULL,
        time INTEGER, -- NULL until the race has ended
        user INTEGER, -- NULL until it is saved, like all that follows
        won INTEGER,
        points INTEGER,
        replay TEXT,
        PRIMARY KEY (race, player)))",
    "CREATE INDEX IF NOT EXISTS contest_races_by_user ON contest_races (user, track, time, won, points)",

    R"(CREATE VIEW IF NOT EXISTS profiles AS
        SELECT id, name, coalesce(sum(points), 0) AS score, coalesce(sum(won), 0) AS wins,
               min(time) FILTER (WHERE track = 1) AS best1,
               min(time) FILTER (WHERE track = 2) AS best2,
               min(time) FILTER (WHERE track = 3) AS best3
        FROM users LEFT JOIN contest_races ON user = id GROUP BY id)",

    R"(CREATE VIEW IF NOT EXISTS hall_of_fame AS
        SELECT *, row_number() OVER (ORDER BY score DESC, wins DESC, id) AS position
        FROM profiles WHERE best1 NOT NULL AND best2 NOT NULL AND best3 NOT NULL)",
};

} // namespace rampiro::server
