/*
 * Registers users and finds them again by password or by login token. Names are compared through
 * their key, so capitals and outer spaces do not matter. withPassword() only identifies a user;
 * logIn() gives out a token, which withToken() resolves until it runs out. Passwords are hashed
 * and checked outside transactions, because that is slow.
 */
#include "server/contest/Accounts.hpp"

#include "server/Digests.hpp"
#include "server/Names.hpp"
#include "server/Refusal.hpp"
#include "server/storage/Transaction.hpp"

namespace rampiro::server {

using enum Transaction::Access;

UserId Accounts::add(const Registration& registration) {
    const std::string key = nameKey(registration.username);
    const std::string hash = hashPassword(registration.password);

    // Looking and inserting share one transaction; apart, two registrations of one name could both
    // find it free.
    Transaction transaction(_database, Write);
    if (key.empty() || transaction.query("SELECT 1 FROM users WHERE name_key = ?", key).next()) {
        throw Refusal("this user name cannot be had");
    }
    transaction.run("INSERT INTO users (name, name_key, password_hash, email, first_name, surname) VALUES "
                    "(?, ?, ?, ?, ?, ?)",
                    registration.username, key, hash, registration.email, registration.firstName,
                    registration.surname);
    const UserId user = transaction.lastInsertedId();
    transaction.commit();
    return user;
}

UserId Accounts::withPassword(const std::string& username, const std::string& password) {
    // Stays 0 when nobody has the name.
    UserId user = 0;
    std::string hash;
    {
        // The enclosing block ends this transaction before the password is checked.
        Transaction transaction(_database, Read);
        Statement row =
            transaction.query("SELECT id, password_hash FROM users WHERE name_key = ?", nameKey(username));
        if (row.next()) {
            user = row.integer(0);
            hash = row.text(1);
        }
    }
    if (user == 0 || !passwordMatches(password, hash)) {
        throw Refusal("wrong user name or password");
    }
    return user;
}

std::string Accounts::logIn(UserId user, Moment now) {
    std::string token = randomToken();
    Transaction transaction(_database, Write);
    // Clears lapsed logins by the same bound that withToken() uses: a login made at second 0
    // serves up to second 2591999 and has lapsed at 2592000.
    transaction.run("DELETE FROM logins WHERE until <= ?", now);
    transaction.run("INSERT INTO logins (fingerprint, user, until) VALUES (?, ?, ?)", fingerprint(token),
                    user, now + LOGIN_LIFETIME);
    transaction.commit();
    return token;
}

UserId Accounts::withToken(std::string_view token, Moment now) {
    Transaction transaction(_database, Read);
    Statement login = transaction.query("SELECT user FROM logins WHERE fingerprint = ? AND until > ?",
                                        fingerprint(token), now);
    if (!login.next()) {
        throw Refusal("not logged in");
    }
    return login.integer(0);
}

} // namespace rampiro::server
