// Globals of the league data model live beside the records that use them.
