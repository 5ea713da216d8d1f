[
  {"time": 2,  "monsterId": 16, "count": 4,  "timeInterval": 1.5, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_2"]},
  {"time": 8,  "monsterId": 26, "count": 2,  "timeInterval": 2,   "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_3"]},
  {"time": 13, "monsterId": 9,  "count": 10, "timeInterval": 0.5, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_2"]},
  {"time": 19, "monsterId": 26, "count": 3,  "timeInterval": 1.5, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_1"]},
  {"time": 24, "monsterId": 13, "count": 8,  "timeInterval": 0.5, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_b"]},
  {"time": 35, "monsterId": 10, "count": 6,  "timeInterval": 1,   "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_2"]},
  {"time": 40, "monsterId": 26, "count": 4,  "timeInterval": 1.3, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_3"]},
  {"time": 46, "monsterId": 13, "count": 10, "timeInterval": 0.5, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_c"]},
  {"time": 51, "monsterId": 16, "count": 3,  "timeInterval": 1.5, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_1"]},
  {"time": 55, "monsterId": 35, "count": 1,  "timeInterval": 0,   "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_2"]},
  {"time": 58, "monsterId": 36, "count": 1,  "timeInterval": 0,   "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_3"]},
  {"time": 69, "monsterId": 34, "count": 1,  "timeInterval": 0,   "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_2"]},
  {"time": 71, "monsterId": 16, "count": 5,  "timeInterval": 1.4, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_2"]},
  {"time": 75, "monsterId": 26, "count": 5,  "timeInterval": 1.2, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_1"]},
  {"time": 81, "monsterId": 9,  "count": 12, "timeInterval": 0.5, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_2"]},
  {"time": 85, "monsterId": 26, "count": 5,  "timeInterval": 1.2, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_3"]},
  {"time": 91, "monsterId": 13, "count": 10, "timeInterval": 0.5, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_a"]}
]
