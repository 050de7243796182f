// Uses an identifier the table lacks.
const char* a = "ST_YES";
const char* b = "ST_NOT_THERE";
