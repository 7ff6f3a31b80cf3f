#pragma once

// "Enter New Commissioner Password" of the league setup: the old password
// when one is set, then the new one twice, all typed masked. Esc at any
// prompt keeps the password as it was.
void ChangeCommissionerPassword();
