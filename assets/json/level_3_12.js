[
  {"time": 5, "timeInterval": 1.5, "monsterId": 17, "monsterType": 1, "monsterLevel": 36, "monsterGrade": 1, "count": 6, "path": ["3_12_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 21, "monsterType": 1, "monsterLevel": 36, "monsterGrade": 1, "count": 6, "path": ["3_12_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 36, "monsterType": 1, "monsterLevel": 36, "monsterGrade": 1, "count": 1, "path": ["3_12_1", "3_12_2", "3_12_3", "3_12_4", "3_12_5", "3_12_6"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 13, "monsterType": 1, "monsterLevel": 36, "monsterGrade": 1, "count": 7, "path": ["3_12_a", "3_12_b", "3_12_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 9, "monsterType": 1, "monsterLevel": 36, "monsterGrade": 1, "count": 7, "path": ["3_12_1", "3_12_2", "3_12_3", "3_12_4", "3_12_5", "3_12_6"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 16, "monsterType": 1, "monsterLevel": 36, "monsterGrade": 1, "count": 8, "path": ["3_12_1", "3_12_2", "3_12_3", "3_12_4", "3_12_5", "3_12_6"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 34, "monsterType": 1, "monsterLevel": 36, "monsterGrade": 1, "count": 1, "path": ["3_12_1", "3_12_2", "3_12_3", "3_12_4", "3_12_5", "3_12_6"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 20, "monsterType": 1, "monsterLevel": 36, "monsterGrade": 1, "count": 8, "path": ["3_12_a", "3_12_b", "3_12_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 17, "monsterType": 1, "monsterLevel": 36, "monsterGrade": 1, "count": 9, "path": ["3_12_1", "3_12_2", "3_12_3", "3_12_4", "3_12_5", "3_12_6"]},
  {"time": 82, "timeInterval": 1.5, "monsterId": 21, "monsterType": 1, "monsterLevel": 36, "monsterGrade": 1, "count": 9, "path": ["3_12_1", "3_12_2", "3_12_3", "3_12_4", "3_12_5", "3_12_6"]},
  {"time": 93, "timeInterval": 1.5, "monsterId": 13, "monsterType": 1, "monsterLevel": 36, "monsterGrade": 1, "count": 10, "path": ["3_12_a", "3_12_b", "3_12_c"]},
  {"time": 104, "timeInterval": 1.5, "monsterId": 27, "monsterType": 1, "monsterLevel": 36, "monsterGrade": 1, "count": 1, "path": ["3_12_1"]}
]
