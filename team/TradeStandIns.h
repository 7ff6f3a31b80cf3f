#pragma once

// Stand-ins for what the trades and the front office need of the contract
// part until it lands: the team's payroll and budget test (CTeam::GetPayroll
// and CTeam::CanAfford, declared with the team, defined in TradeStandIns.cpp).
// Each does the least the trades ask of it and is defined weak, so that the
// real definition takes its place as soon as it is linked in.
