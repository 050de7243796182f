// Entry point: command line, window or headless run, automation.
int main() { return 0; }
