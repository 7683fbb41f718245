/*
 * Holds the dialog's texts in three tables that pair an id with HTML: one for waiting, one for
 * alerts with a single button and one for questions. Waiter searches only the table that fits the
 * kind of message, so an id has a meaning only within its own table. The views point to string
 * literals and stay valid for the whole run.
 */
#pragma once

#include <string_view>

/// The fixed texts of the messaging edition's dialog, as HTML.
namespace rampiro::waiterTexts {

struct Text {
    // Has to be unique within its table, since the search stops at the first match. Case counts in
    // the comparison.
    std::string_view id;
    // Lines are broken by hand, and the height of the resulting text decides how high the dialog
    // becomes.
    std::string_view html;
};

// Being inline, the table can be included by several source files and is still one object.
inline constexpr Text WAITS[] = {
    {"askRemoteClientToPlay", "Il tuo avversario deve confermare<br/>se vuole sfidarti subito!"},
    {"remoteClientHasToSelectTheTrack",
     "Il tuo avversario sceglierà la pista su cui sfidarti,<br/>attendi qualche istante..."},
    {"remoteClientHasLoadTheTrack",
     "Attendi che anche il tuo avversario<br/>completi il caricamento della pista."},
    {"countdownWillStart",
     "Accelera con il tasto sinistro del mouse<br/>e rallenta in curva e sull'incrocio!<br/><br/>"
     "Tieniti pronto! Il conto alla rovescia<br/>partirà entro pochi secondi!"},
    {"remoteUserEndRace", "Attendi che anche il tuo avversario completi la gara."},
    {"serverResponse", "Elaborazione dei dati in corso, attendi qualche istante."},
    {"serverSaving", "Salvataggio dei dei dati della partita in corso..."},
    {"serverProblem",
     "Si è verificato un problema durante il salvataggio<br/>dei dati, ti preghiamo di riprovare più tardi."},
};

// An id may also occur among the waits with other words, as serverProblem does; okAlert finds the
// one here.
inline constexpr Text ALERTS[] = {
    {"askRemoteClientToPlayImpossible", "Il tuo avversario non è ancora pronto per giocare."},
    {"askRemoteClientToPlayRemoteAppClosed",
     "Il tuo avversario ha chiuso il gioco,<br/>ri-invitalo a giocare!"},
    {"remoteClientDontWantToPlay", "Il tuo avversario non è ancora pronto per giocare."},
    {"incompleteData", "Tutti i campi sono necessari per completare la registrazione."},
    {"incompleteDataAgreeMissing",
     "E' necessario dare il consenso all'utilizzo dei dati per completare la registrazione."},
    {"serverProblem", "Si è verificato un problema, ti preghiamo di riprovare più tardi."},
    {"registrationSuccessful", "Grazie per aver effettuato la registrazione."},
    {"registrationError",
     "Si è verificato un problema durante la registrazione.<br/>"
     "Ti preghiamo di controllare che i tuoi dati siano corretti<br/>o di riprovare più tardi."},
    {"dataSaved", "I tuoi progressi sono stati salvati correttamente."},
};

// Each is answered with "Sì" or "Non ora", so it has to be worded for these two.
inline constexpr Text QUESTIONS[] = {
    {"remoteClientAskedToPlay",
     "Il tuo avversario vorrebbe giocare<br/>in questo momento, accetti la sfida?"},
};

} // namespace rampiro::waiterTexts
