// quillow-host: plays the Java shell around the game library, headless.
int main() { return 0; }
