[
  {"time": 2,  "monsterId": 21, "count": 1,  "timeInterval": 0,   "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_1"]},
  {"time": 5,  "monsterId": 9,  "count": 12, "timeInterval": 0.5, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_1"]},
  {"time": 13, "monsterId": 10, "count": 5,  "timeInterval": 1.1, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_2"]},
  {"time": 19, "monsterId": 13, "count": 9,  "timeInterval": 0.5, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_a"]},
  {"time": 24, "monsterId": 26, "count": 3,  "timeInterval": 1.3, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_3"]},
  {"time": 34, "monsterId": 21, "count": 2,  "timeInterval": 4,   "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_2"]},
  {"time": 38, "monsterId": 16, "count": 4,  "timeInterval": 1.4, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_1"]},
  {"time": 45, "monsterId": 10, "count": 5,  "timeInterval": 1.1, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_3"]},
  {"time": 51, "monsterId": 13, "count": 10, "timeInterval": 0.5, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_c"]},
  {"time": 56, "monsterId": 35, "count": 1,  "timeInterval": 0,   "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_1"]},
  {"time": 66, "monsterId": 21, "count": 4,  "timeInterval": 3,   "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_1", "3_4_2"]},
  {"time": 68, "monsterId": 34, "count": 1,  "timeInterval": 0,   "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_1"]},
  {"time": 72, "monsterId": 9,  "count": 18, "timeInterval": 0.4, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_2"]},
  {"time": 79, "monsterId": 26, "count": 5,  "timeInterval": 1.1, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_1"]},
  {"time": 85, "monsterId": 9,  "count": 10, "timeInterval": 0.5, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_3"]},
  {"time": 90, "monsterId": 13, "count": 12, "timeInterval": 0.4, "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_b"]},
  {"time": 94, "monsterId": 10, "count": 5,  "timeInterval": 1,   "monsterLevel": 4, "monsterGrade": 0, "monsterType": 1, "path": ["3_4_1"]}
]
