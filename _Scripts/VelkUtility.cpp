// Game code placeholder until the first class lands.
