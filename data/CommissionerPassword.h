#pragma once

#include "platform/text/CString.h"

// The commissioner password of an internet league, kept in the league
// record's 20-byte password field. The field never holds the password
// itself: it holds a marker byte, a random salt and a slow salted hash of the
// password (Argon2id from libsodium), written in a printable alphabet so that
// the field stays within its 20 bytes and holds no zero before its end.
//
// Leagues written before the hash was stored still hold the plain text; such
// a password is accepted as it stands and replaced by its hash the first
// time it is typed right or changed.

// Characters a password may have: the width of the stored field.
constexpr int kCommissionerPasswordMax = 20;

// True when the field holds a password (hashed or old plain text).
bool HasCommissionerPassword(const char* field);

// True when typed is the password the field holds (case counts). An old
// plain-text field that matches is hashed in place.
bool CommissionerPasswordMatches(char* field, const CString& typed);

// Stores the hash of password in the field; an empty password clears it.
// False (and the field untouched) when the password is longer than
// kCommissionerPasswordMax or the hash could not be computed.
bool StoreCommissionerPassword(char* field, const CString& password);

// The masked prompt "Please enter Password :" and the check against the
// league's password, with "Incorrect Password !" when it does not match (Esc
// included). True when no password is set or the right one was typed.
bool AskCommissionerPassword();
